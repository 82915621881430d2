#include "PictureOpeningWatch.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSocketNotifier>
#include <QWidget>

namespace {

// The budget is checked this often while the reader is quiet.
constexpr int BudgetCheckMs = 20;

}  // namespace

PictureOpeningWatch::PictureOpeningWatch(QWidget* window) : QObject(window), window_(window) {
    budgetTimer_.setInterval(BudgetCheckMs);
    connect(&budgetTimer_, &QTimer::timeout, this, [this] { step(); });
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(ShowAfterMs);
    connect(&showTimer_, &QTimer::timeout, this, [this] { showDialog(); });
}

PictureOpeningWatch::~PictureOpeningWatch() { end(); }

void PictureOpeningWatch::start(const PictureReader& reader, PictureRequest request, const QString& name, Done done) {
    auto opening = std::make_unique<PictureOpening>(reader, std::move(request));
    cancel();
    opening_ = std::move(opening);
    name_ = name;
    done_ = std::move(done);
    output_ = std::make_unique<QSocketNotifier>(opening_->fd(), QSocketNotifier::Read);
    connect(output_.get(), &QSocketNotifier::activated, this, [this] { step(); });
    budgetTimer_.start();
    showTimer_.start();
}

void PictureOpeningWatch::step() {
    if (!opening_) return;
    if (opening_->step() == PictureOpening::State::Working) {
        // The reader's output has ended before the reader has: its descriptor
        // is closed, and may soon be another's. The timer takes it from here.
        if (opening_->fd() < 0 && output_) output_->setEnabled(false);
        return;
    }
    // The notifier goes before its descriptor closes, and the dialog before
    // the result is shown, so that an error box is not hidden behind it.
    const std::unique_ptr<PictureOpening> finished = std::move(opening_);
    const Done done = std::move(done_);
    end();
    done(*finished);
}

void PictureOpeningWatch::cancel() {
    if (opening_) opening_->cancel();
    opening_.reset();
    end();
}

void PictureOpeningWatch::end() {
    budgetTimer_.stop();
    showTimer_.stop();
    // A notifier may be ending from its own signal: it goes once that returns.
    if (output_) {
        output_->setEnabled(false);
        output_.release()->deleteLater();
    }
    done_ = nullptr;
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
        dialog_ = nullptr;
    }
}

void PictureOpeningWatch::showDialog() {
    if (!opening_) return;
    const QString opening = QCoreApplication::translate("Window", "Opening %1\u2026").arg(name_);
    dialog_ = new QProgressDialog(opening, QString(), 0, 0, window_);
    dialog_->setWindowTitle(opening);
    // Not modal: the window goes on answering while the picture is read.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAccessibleName(QCoreApplication::translate("Window", "Opening a picture"));
    dialog_->setToolTip(QCoreApplication::translate("Window", "The picture is still being read"));
    auto* cancelButton = new QPushButton(QCoreApplication::translate("Window", "Cancel"), dialog_);
    cancelButton->setAccessibleName(QCoreApplication::translate("Window", "Cancel opening the picture"));
    cancelButton->setToolTip(QCoreApplication::translate("Window", "Stops reading the picture; the views stay as they are"));
    dialog_->setCancelButton(cancelButton);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    connect(dialog_, &QProgressDialog::canceled, this, [this] { cancel(); });
    dialog_->show();
}

#pragma once

// A picture opened by the picture reader while the window goes on
// answering: the reader's output is taken as it comes, the budget checked
// every few milliseconds, and after half a second "Opening FILE…" shows with
// Cancel, which ends the reader at once. The window stays usable meanwhile;
// the picture shows when it is read, as a step of its own.

#include "PictureReader.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QProgressDialog;
class QSocketNotifier;
class QWidget;

class PictureOpeningWatch : public QObject {
public:
    // Called once the reader is done, with the picture or why it failed;
    // not when the opening is cancelled.
    using Done = std::function<void(PictureOpening& opening)>;

    explicit PictureOpeningWatch(QWidget* window);
    ~PictureOpeningWatch() override;

    // Starts reading; an opening already under way is cancelled first.
    // Throws EInvalidGraphic as PictureOpening does, changing nothing.
    void start(const PictureReader& reader, PictureRequest request, const QString& name, Done done);
    bool busy() const { return opening_ != nullptr; }
    void cancel();
    // "Opening FILE…", while it shows.
    QProgressDialog* dialog() const { return dialog_; }

    static constexpr int ShowAfterMs = 500;

private:
    void step();
    void showDialog();
    void end();

    QWidget* window_;
    std::unique_ptr<PictureOpening> opening_;
    std::unique_ptr<QSocketNotifier> output_;
    QTimer budgetTimer_, showTimer_;
    QProgressDialog* dialog_ = nullptr;
    QString name_;
    Done done_;
};

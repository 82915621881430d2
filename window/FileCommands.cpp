// The file and clipboard commands: Load Image, Open Picture, element files,
// exports, copy and paste, and a dropped file. Each asks its dialog, then
// hands the answer to the session or the picture reader.

#include "main_window.h"

#include "ExportBudget.h"
#include "OpenPicture.h"
#include "PictureImages.h"
#include "PictureOpeningWatch.h"
#include "ViewExport.h"
#include "ViewWidget.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

// Turns the choices made in dialogs, on the clipboard or by a drop into calls on session and
// pictureOpening. Loading an image or an element file calls the session directly and passes its
// result to answer(). Pictures opened by file, and pasted encoded bytes, instead start a job on
// pictureOpening, whose callback brings the finished opening to showOpenedPicture and so to the
// session. loadFile, openElementFile and pasteIntoReferenceView cancel pictureOpening before they
// do anything else. Paths are QString on the window's side and become encoded byte strings through
// QFile::encodeName where they enter the session.
TOpenDialog::TOpenDialog() {
    // No filter, no initial folder, no title of its own.
    Execute = [](QWidget* parent) -> std::optional<QString> {
        // Qt returns an empty string when the dialog is cancelled; as nullopt it makes
        // Button2Click do nothing.
        QString file = QFileDialog::getOpenFileName(parent);
        if (file.isEmpty()) return std::nullopt;
        return file;
    };
}

// Gives nullopt when the dialog is cancelled or nothing is selected. Without the export controls,
// scale and besideView keep the values FileAnswer starts with.
std::optional<FileAnswer> askWithFileDialog(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.title);
    // A platform's native dialog has no Qt layout to add rows to, so questions with export options
    // must use Qt's own. If its layout were not a grid, both controls would stay null and the
    // dialog would still work without them.
    dialog.setOption(QFileDialog::DontUseNativeDialog, question.exportOptions);
    dialog.setAcceptMode(question.mode == FileQuestion::Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(question.mode == FileQuestion::Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(question.filters);
    dialog.setDefaultSuffix(question.defaultSuffix);
    QComboBox* scale = nullptr;
    QCheckBox* beside = nullptr;
    // Qt's own dialog lays out its fields in a grid, which takes two rows more.
    if (auto* grid = question.exportOptions ? qobject_cast<QGridLayout*>(dialog.layout()) : nullptr) {
        scale = new QComboBox(&dialog);
        scale->addItems({"1 \u00D7", "2 \u00D7", "4 \u00D7", "8 \u00D7"});
        scale->setAccessibleName(QCoreApplication::translate("Window", "Scale"));
        scale->setToolTip(QCoreApplication::translate("Window", "How many times the view's device pixels a PNG has, and the pictures inside an SVG or a PDF"));
        auto* caption = new QLabel(QCoreApplication::translate("Window", "S&cale:"), &dialog);
        caption->setAccessibleName(QCoreApplication::translate("Window", "Scale caption"));
        caption->setToolTip(scale->toolTip());
        // The caption's mnemonic, Alt+C, moves the focus to the combo box only through this buddy
        // link.
        caption->setBuddy(scale);
        beside = new QCheckBox(QCoreApplication::translate("Window", "Colour scales and &legends beside the view"), &dialog);
        beside->setChecked(true);
        beside->setAccessibleName(QCoreApplication::translate("Window", "Colour scales and legends beside the view"));
        beside->setToolTip(QCoreApplication::translate("Window", "What the aids that are on stand for, to the right of the view"));
        // Read before anything is added, so that both new rows land below Qt's own fields: in a
        // grid of 4 rows, the scale goes into row 4 and the check box into row 5.
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(scale, row, 1);
        grid->addWidget(beside, row + 1, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileAnswer answer{dialog.selectedFiles().front(), dialog.selectedNameFilter()};
    // The index is the power of two, so the items must stay in the order 1, 2, 4, 8: choosing "4
    // ×" is index 2, and 1 << 2 is 4.
    if (scale) answer.scale = 1 << scale->currentIndex();
    if (beside) answer.besideView = beside->isChecked();
    return answer;
}

void TForm1::Button2Click() {
    std::optional<QString> file = OpenDialog1.Execute(this);
    if (file) loadFile(*file);
}

void TForm1::loadFile(const QString& file) {
    pictureOpening->cancel();
    answer(session.loadPicture(QFile::encodeName(file).toStdString()));
}

void TForm1::openPicture() {
    QStringList all, filters;
    for (const OpenPictureFormat& format : openPictureFormats()) {
        QStringList patterns;
        // Name filters can be case-sensitive, so each extension is listed in both cases: "png"
        // gives "*.png *.PNG". A mixed-case name may then show only under "All files".
        for (const char* extension : format.extensions)
            patterns << QString("*.%1").arg(extension) << QString("*.%1").arg(QString(extension).toUpper());
        filters << QString("%1 (%2)").arg(format.name, patterns.join(' '));
        all << patterns;
    }
    // Has to follow the loop, which collects every pattern in all. Being first in the list makes
    // it the filter the dialog starts with.
    filters.prepend(QCoreApplication::translate("Window", "All pictures (%1)").arg(all.join(' ')));
    filters << QCoreApplication::translate("Window", "All files (*)");
    // This local hides the member function answer() for the rest of the body, as in the other
    // commands that ask for a file; the work that reports through answer() sits in a separate
    // method.
    const std::optional<FileAnswer> answer = askForFile(this, {FileQuestion::Mode::Open, QCoreApplication::translate("Window", "Open Picture"), filters, {}});
    if (answer) openPictureFile(answer->path);
}

void TForm1::openPictureFile(const QString& file) { startOpeningPicture(file, false); }

void TForm1::startOpeningPicture(const QString& file, bool dropped) {
    const std::string path = QFile::encodeName(file).toStdString();
    runCommand([&] {
        // The callback captures only this, because it may run after this method has returned and
        // its locals are gone.
        pictureOpening->start(Editor.pictures.pictureReader, Editor.pictures.openingOf(path, dropped), QFileInfo(file).fileName(),
                              [this](PictureOpening& opening) { showOpenedPicture(opening); });
    });
}

void TForm1::showOpenedPicture(PictureOpening& opening) {
    answer(session.showOpenedPicture(opening));
}

namespace {

QString elementFilter() { return QCoreApplication::translate("Window", "Element files (*.%1)").arg(ElementFileExtension); }

}  // namespace

void TForm1::openFile(const QString& file) {
    if (ElementDocument::isElementFile(QFile::encodeName(file).toStdString()))
        openElementFile(file);
    else
        startOpeningPicture(file, true);
}

void TForm1::openElement() {
    const std::optional<FileAnswer> answer =
        askForFile(this, {FileQuestion::Mode::Open, QCoreApplication::translate("Window", "Open Element"), {elementFilter(), QCoreApplication::translate("Window", "All files (*)")}, {}});
    if (answer) openElementFile(answer->path);
}

void TForm1::openElementFile(const QString& file) {
    pictureOpening->cancel();
    // The result is held back so that the check boxes match the session's aids before answer()
    // deals with it, whether or not the file opened.
    const std::optional<std::string> failure = session.openElementFile(QFile::encodeName(file).toStdString());
    takeFileAids();
    answer(failure);
}

// setChecked emits toggled only when a box really changes; the handler connected in layOutControls
// then writes the same value back to the session and repaints the views. Live transform is left as
// the user set it.
void TForm1::takeFileAids() {
    jacobianBox->setChecked(session.aids.jacobian);
    naturalLinesBox->setChecked(session.aids.naturalLines);
    nodeNumbersBox->setChecked(session.aids.nodeNumbers);
}

void TForm1::saveElement() {
    if (session.document.path().empty())
        saveElementAs();
    else
        saveElementTo(QFile::decodeName(session.document.path().c_str()));
}

void TForm1::saveElementAs() {
    // Checked before the dialog, so that nobody is asked to name a file when there is no element
    // to save.
    if (!session.document.record()) {
        saveElementTo({});  // says there is nothing to save
        return;
    }
    const std::optional<FileAnswer> answer =
        askForFile(this, {FileQuestion::Mode::Save, QCoreApplication::translate("Window", "Save Element"), {elementFilter()}, ElementFileExtension});
    if (!answer) return;
    saveElementTo(QFile::decodeName(ElementDocument::named(QFile::encodeName(answer->path).toStdString()).c_str()));
}

void TForm1::saveElementTo(const QString& file) { answer(session.saveElementFile(QFile::encodeName(file).toStdString())); }

void TForm1::exportView(bool element) {
    const std::optional<FileAnswer> answer = askForFile(
        this, {FileQuestion::Mode::Save, element ? QCoreApplication::translate("Window", "Export Element View") : QCoreApplication::translate("Window", "Export Reference View"), exportFilters(), {}, true});
    if (!answer) return;
    const ExportFormat format = exportFormatOf(answer->path, answer->filter);
    const QString file = withExportExtension(answer->path, format);
    // Set only once exportViewTo has returned. It throws when the export is refused, and the flag
    // then stays false, so no notice of success is shown.
    bool exported = false;
    runCommand([&] {
        exportViewTo(file, format, element, answer->scale, answer->besideView);
        exported = true;
    });
    if (!exported) return;
    session.say(exportedNotice(QFile::encodeName(file).toStdString()));
    updateStatusLine();
}

void TForm1::exportViewTo(const QString& file, ExportFormat format, bool element, int scale, bool besideView) {
    // Asked before the view is drawn at the chosen scale, so a refused export never costs that
    // drawing. The exception means callers need to go through runCommand, as exportView does.
    if (const std::optional<std::string> refusal = exportRefusal(session, element, scale))
        throw std::runtime_error("Cannot export \"" + file.toStdString() + "\": " + *refusal);
    ExportedView exported = (element ? Image2Widget : Image1Widget)->exported(scale);
    if (besideView) {
        // The leading :: is needed: the bool parameter hides the free function of the same name,
        // just as the member exportView hides the one called below.
        const BesideView beside = ::besideView(session, element);
        exported.scales = beside.scales;
        for (const std::string& legend : beside.legends) exported.legends << QString::fromStdString(legend);
    }
    ::exportView(file, format, exported);
}

void TForm1::copyViewAsShown() {
    const QImage shown = Image2Widget->shownImage();
    // With no image to copy, the clipboard keeps what it held, and the notice is told that nothing
    // was copied.
    if (!shown.isNull()) QGuiApplication::clipboard()->setImage(shown);
    session.say(copiedNotice(ViewCopy::ElementViewAsShown, !shown.isNull()));
    updateStatusLine();
}

void TForm1::copyView(const ViewModel& view) {
    const TBitmap* bitmap = view.bitmap();
    const DecodedImage* picture = view.otherPicture();
    if (bitmap) QGuiApplication::clipboard()->setImage(imageOf(bitmap->pixels()));
    if (!bitmap && picture) QGuiApplication::clipboard()->setImage(imageOf(*picture));
    // The view is recognised by its address, so callers must pass the Editor's own object; a copy
    // of Image1 would be announced as the element view.
    session.say(copiedNotice(&view == &Editor.Image1 ? ViewCopy::ReferenceView : ViewCopy::ElementView, bitmap || picture));
    updateStatusLine();
}

void TForm1::pasteIntoReferenceView() {
    pictureOpening->cancel();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::vector<std::string> offered;
    if (data)
        for (const QString& type : data->formats()) offered.push_back(type.toStdString());
    // Decides from the offered type names alone. Encoded bytes come first and go through the
    // picture reader; otherwise an image Qt has decoded goes straight to the session; failing
    // both, the refusal is shown.
    const ReferencePictures::Pasting pasting = ReferencePictures::pastingFrom(offered);
    if (pasting.bytes) {
        // The mime data belongs to the clipboard and may go when its contents change, so the bytes
        // are taken out here and the opening is given its own copy.
        const QByteArray bytes = data->data(pasting.bytes->mimeType);
        runCommand([&] {
            pictureOpening->start(Editor.pictures.pictureReader, Editor.pictures.pastingOf(*pasting.bytes, {bytes.begin(), bytes.end()}),
                                  "the pasted picture", [this](PictureOpening& opening) { showOpenedPicture(opening); });
        });
    } else if (const QImage image = pasting.decoded ? QGuiApplication::clipboard()->image() : QImage(); !image.isNull()) {
        answer(session.pastePicture(decodedImageOf(image)));
    } else {
        session.say(pasting.refusal);
        updateStatusLine();
    }
}

void TForm1::openLesson() {
    const std::optional<FileAnswer> answer = askForFile(this, {FileQuestion::Mode::Open, QCoreApplication::translate("Window", "Open Lesson"), {QCoreApplication::translate("Window", "Lessons (*.isolesson)"), QCoreApplication::translate("Window", "All files (*)")}, {}});
    if (answer) openLessonFile(answer->path);
}

void TForm1::openLessonFile(const QString& file) {
    findInstalledLessons();  // listed first, the file after them
    // A failure is shown in an error box and ends here, so the lessons are not brought up for a
    // file that could not be opened.
    if (const std::optional<std::string> failure = session.lessons.open(QFile::encodeName(file).toStdString())) {
        showError(QCoreApplication::applicationName(), QString::fromStdString(*failure));
        return;
    }
    showLessons();
}

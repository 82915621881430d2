#include "AppIcon.h"
#include "AppIconImage.h"
#include "CommandLine.h"
#include "ReportFile.h"
#include "Translations.h"
#include "WholeFile.h"
#include "main_window.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <iostream>
#include <stdexcept>

namespace {

// What --export and --report write: a regular file or a new one, and never
// the element file they read.
void checkOutput(const std::string& out, const std::string& in) {
    try {
        checkReplaceable(out);
    } catch (const WriteFailure& failure) {
        throw std::runtime_error("Cannot write \"" + out + "\": " + failure.what());
    }
    if (isSameFile(out, in)) throw std::runtime_error("Cannot write \"" + out + "\": it is the element file read");
}

// --export: the element file opened as the window opens it, and one view
// written as it then shows, with no window shown and no display needed.
int exportElementFile(const CommandLine& line) {
    TForm1 form;
    form.showError = [](const QString&, const QString& text) { throw std::runtime_error(text.toStdString()); };
    try {
        const QString file = QFile::decodeName(line.file.c_str());
        if (!ElementDocument::isElementFile(line.file)) throw std::runtime_error(line.file + " is not an element file (." + ElementFileExtension + ")");
        checkOutput(line.exportPath, line.file);
        form.openElementFile(file);
        const QString out = QFile::decodeName(line.exportPath.c_str());
        form.exportViewTo(out, exportFormatOf(out, {}), line.elementView, line.scale, line.besideView);
    } catch (const std::exception& failure) {
        std::cerr << "isoparametric: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

// --report: the element file's study solved, written as JSON; no window,
// no display. The study needs no picture, so the reference's is not decoded.
int reportElementFile(const CommandLine& line) {
    try {
        if (!ElementDocument::isElementFile(line.file)) throw std::runtime_error(line.file + " is not an element file (." + ElementFileExtension + ")");
        checkOutput(line.reportPath, line.file);
        const ElementRecord record = openElementFile(line.file, [](std::span<const std::uint8_t>) { return DecodedImage(); });
        saveWholeFile(line.reportPath, reportOf(record));
    } catch (const std::exception& failure) {
        std::cerr << "isoparametric: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help: {
            // In the desktop's language, as the window speaks it.
            QCoreApplication application(argc, argv);
            installTranslation(application);
            std::cout << helpText([](const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); });
            return 0;
        }
        case CommandLine::Action::Version: std::cout << versionText(); return 0;
        case CommandLine::Action::Refuse: std::cerr << line.refusal << '\n'; return 2;
        case CommandLine::Action::Report: return reportElementFile(line);
        case CommandLine::Action::Export:
            // No display: the views are drawn in memory.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            break;
        case CommandLine::Action::Run: break;
    }
    QApplication application(argc, argv);
    // An export's legends in the desktop's language, as the window shows them.
    installTranslation(application);
    if (line.action == CommandLine::Action::Export) return exportElementFile(line);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName("org.isoparametric.Isoparametric");
    QIcon icon;
    for (int size : AppIconSizes) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    QApplication::setWindowIcon(icon);
    TForm1 Form1;
    Form1.show();
    // `isoparametric FILE`: a picture, as Open Picture opens it, or an element file.
    if (!line.file.empty()) Form1.openFile(QFile::decodeName(line.file.c_str()));
    return application.exec();
}

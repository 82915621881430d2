/*
 * Puts together the record to be saved from the editor's element, the aid switches and the study,
 * and notes the history stamp and study that changed() later compares with.
 */
#include "ElementDocument.h"

#include "PictureLoader.h"
#include "Session.h"

std::optional<ElementRecord> ElementDocument::record() const {
    std::optional<ElementRecord> record = editor_.record();
    if (!record) return std::nullopt;
    record->jacobian = aids_.jacobian;
    record->naturalLines = aids_.naturalLines;
    record->nodeNumbers = aids_.nodeNumbers;
    // Only a mesh takes the session's study along.
    if (record->mesh) record->study = study_;
    return record;
}

void ElementDocument::savedAs(const std::string& path) {
    path_ = path;
    // Stamp and study are noted together, since a difference in either counts as a change.
    savedStamp_ = history_.presentStamp();
    savedStudy_ = study_;
}

bool ElementDocument::isElementFile(const std::string& path) { return extensionKey(fileExtension(path)) == ElementFileExtension; }

std::string ElementDocument::named(const std::string& path) { return fileExtension(path).empty() ? path + "." + ElementFileExtension : path; }

#pragma once

#include "platform/Scope.h"

namespace wt {

/// "filemanager.xml". It is empty until the file has been read, and stays so if it cannot be.
class PackList {
public:
    struct Entry {
        std::string fileName;
        std::string downloadName; ///< for the progress box
        std::string fileDispName; ///< for the file manager
        double size = 0;          ///< bytes
        std::string description;
    };

    explicit PackList(Scope& scope);

    /// Null when the pack is not listed.
    const Entry* find(std::string_view fileName) const;

private:
    std::vector<Entry> entries_;
};

} // namespace wt

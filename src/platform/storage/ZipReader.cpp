/*
 * Opens an archive through libzip and gives out names and contents by index, from 0 up to `size()
 * - 1`. A failed open leaves `archive_` null and `size` at 0; `entry` and `read` need an archive
 * that opened.
 */
#include "platform/storage/ZipReader.h"

#include "platform/core/CHandle.h"
#include "platform/core/Log.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>

namespace wt {
namespace {

constexpr std::size_t largestEntry = 64 << 20;

} // namespace

ZipReader::ZipReader(const std::string& path, Log& log) : log_(&log) {
    int error = 0;
    if (zip_t* opened = zip_open(path.c_str(), ZIP_RDONLY, &error))
        archive_.reset(opened, zip_discard);
    else
        log.line("cannot open the archive {} (error {})", path, error);
}

std::size_t ZipReader::size() const { return archive_ ? std::size_t(zip_get_num_entries(archive_.get(), 0)) : 0; }

ZipReader::Entry ZipReader::entry(std::size_t index) const {
    const char* name = zip_get_name(archive_.get(), index, 0);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
    // Unix systems keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF, the
    // mode of a symbolic link.
    return {name ? name : "", system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)};
}

std::optional<std::string> ZipReader::read(std::size_t index) const {
    const CHandle<zip_file_t, zip_fclose> file(zip_fopen_index(archive_.get(), index, 0));
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // The stated size is not trusted, and the checksum is tested only by reading past the end.
    while (file && bytes.size() <= largestEntry) {
        const auto count = zip_fread(file.get(), chunk.data(), chunk.size());
        // Only a read of 0 bytes counts as success. An entry of exactly 64 MiB still gets that
        // last read, while a longer one leaves the loop and fails.
        if (count == 0) return bytes;
        if (count < 0) break;
        bytes.append(chunk.data(), std::size_t(count));
    }
    log_->line("cannot read the archive entry {}", entry(index).name);
    return std::nullopt;
}

} // namespace wt

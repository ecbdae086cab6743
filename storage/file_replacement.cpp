#include "storage/file_replacement.h"

#include <system_error>
#include <utility>

namespace numora {

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {
    temporary_ = target_;
    temporary_ += ".tmp";
    stream_.open(temporary_, std::ios::binary | std::ios::out | std::ios::trunc);
}

FileReplacement::~FileReplacement() {
    if (!committed_) {
        if (stream_.is_open()) {
            stream_.close();
        }
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool FileReplacement::commit() {
    if (!stream_.is_open()) {
        return false;
    }
    stream_.flush();
    const bool written = stream_.good();
    stream_.close();
    if (!written || stream_.fail()) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace numora

/*
 * Compares a fresh stat with the stamp of the last look and, when they differ, drops the old terms
 * before reading again, so a failed read or parse leaves none.
 */
#include "serve/terms_file.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

bool TermsFile::changed() {
  Stamp now;
  struct stat status {};
  if (::stat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    now.exists = true;
    now.device = status.st_dev;
    now.inode = status.st_ino;
    now.size = status.st_size;
    now.modifiedNs =
        static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
  }
  if (looked_ && now == stamp_) return false;
  looked_ = true;
  // Stored before the read, so a faulty file is not parsed again until its stamp changes.
  stamp_ = now;
  terms_.reset();
  if (!now.exists) return true;
  std::ifstream in(path_, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PrizeTerms read;
  TermsError error;
  if (in.good() || in.eof()) {
    if (readPrizeTerms(text, read, error)) terms_ = std::move(read);
  }
  return true;
}

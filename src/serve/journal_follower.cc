#include "serve/journal_follower.h"

#include "io/file_errors.h"

std::optional<JournalReading> JournalFollower::look() {
  // The stamp before the bytes: a change while they are read shows at the
  // next look, which reads them again.
  JournalStamp now;
  bool exists = journals_->stamp(0, now).isOk();
  if (looked_ && exists == existed_ && (!exists || now.sameAs(last_))) return std::nullopt;
  looked_ = true;
  existed_ = exists;
  last_ = now;

  JournalReading reading;
  if (!exists) return reading;
  IoStatus status = readJournal(*journals_, 0, reading.recovery, reading.found);
  // Gone between the two looks is no journal; anything else is its error.
  if (!status.isOk() && status.text() != kFileNotFound) reading.error = status;
  reading.changed = now.changed;
  return reading;
}

#include "program/journal_entry.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int kHoles = 18;
// No entry is larger than a tournament of kMaxSlots players could make;
// a size beyond this is damage, not an entry still being written.
constexpr std::size_t kMostEntryBytes = std::size_t{1} << 30;

// CRC-32 (the polynomial of zip and PNG): a torn or damaged entry is found
// by its checksum, not only by its size. zlib's, many times quicker than a
// table a byte at a time, which a retrieve's whole-tournament entry feels.
std::uint32_t crc32(std::string_view bytes) {
  uLong crc = ::crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {
    // zlib takes its length as a uInt.
    std::size_t part = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
    crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(part));
    bytes.remove_prefix(part);
  }
  return static_cast<std::uint32_t>(crc);
}

std::string_view kindName(JournalEntryKind kind) {
  switch (kind) {
    case JournalEntryKind::kSetup:
      return "SETUP";
    case JournalEntryKind::kCard:
      return "CARD";
    case JournalEntryKind::kTournament:
      return "TOURNAMENT";
    case JournalEntryKind::kSave:
      return "SAVE";
  }
  return "";
}

std::optional<JournalEntryKind> kindOf(std::string_view name) {
  for (JournalEntryKind kind : {JournalEntryKind::kSetup, JournalEntryKind::kCard,
                                JournalEntryKind::kTournament, JournalEntryKind::kSave}) {
    if (name == kindName(kind)) return kind;
  }
  return std::nullopt;
}

// Composes a payload field by field.
class FieldWriter {
 public:
  void number(float value) {
    char digits[32];
    // The shortest text that reads back as the same float, exactly. A whole
    // number below 100000, nearly every field, is its digits: to_chars
    // writes such a float the same way, only slower (from 100000 on, "1e+05"
    // is shorter and it writes that).
    auto [end, error] =
        std::fabs(value) < 100000 && value == std::floor(value) && !std::signbit(value)
            ? std::to_chars(digits, digits + sizeof digits, static_cast<long>(value))
            : std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    separate();
    out_.append(digits, end);
  }
  void number(int value) { number(static_cast<float>(value)); }
  void text(std::string_view value) {
    separate();
    out_.append(std::to_string(value.size())).push_back(':');
    out_.append(value);
  }
  std::string take() { return std::move(out_); }

 private:
  void separate() {
    if (!out_.empty()) out_.push_back(' ');
  }
  std::string out_;
};

// Takes a payload apart; every read fails once one has failed.
class FieldReader {
 public:
  explicit FieldReader(std::string_view payload) : in_(payload) {}

  bool number(float& value) {
    if (!separate()) return false;
    const char* begin = in_.data() + pos_;
    const char* end = in_.data() + in_.size();
    const char* stop = begin;
    while (stop < end && *stop != ' ') ++stop;
    auto [ptr, error] = std::from_chars(begin, stop, value);
    if (error != std::errc() || ptr != stop || stop == begin) return fail();
    pos_ += static_cast<std::size_t>(stop - begin);
    return true;
  }
  bool number(int& value) {
    float f = 0;
    if (!number(f)) return false;
    if (!(f >= -1 && f <= static_cast<float>(kMaxSlots) + 2) || f != static_cast<int>(f)) {
      return fail();
    }
    value = static_cast<int>(f);
    return true;
  }
  bool text(std::string& value) {
    if (!separate()) return false;
    std::size_t colon = in_.find(':', pos_);
    if (colon == std::string_view::npos) return fail();
    std::size_t size = 0;
    auto [ptr, error] = std::from_chars(in_.data() + pos_, in_.data() + colon, size);
    if (error != std::errc() || ptr != in_.data() + colon || colon == pos_) return fail();
    if (size > in_.size() - colon - 1) return fail();
    value.assign(in_.substr(colon + 1, size));
    pos_ = colon + 1 + size;
    return true;
  }
  // Whether every field was read and nothing is left over.
  bool done() const { return ok_ && pos_ == in_.size(); }
  bool ok() const { return ok_; }

 private:
  bool separate() {
    if (!ok_) return false;
    if (!first_) {
      if (pos_ >= in_.size() || in_[pos_] != ' ') return fail();
      ++pos_;
    }
    first_ = false;
    return true;
  }
  bool fail() {
    ok_ = false;
    return false;
  }
  std::string_view in_;
  std::size_t pos_ = 0;
  bool first_ = true;
  bool ok_ = true;
};

JournalSlot slotOf(const PlayerTable& players, int s) {
  JournalSlot slot;
  slot.slot = s;
  slot.playerName = players.playerName[s];
  if (!players.hasSlot(s)) return slot;  // the slot after the tables: a name only
  slot.playerNumber = players.playerNumber[s];
  slot.classCode = players.classCode[s];
  slot.holeScore = players.holeScore[s];
  slot.frontNine = players.frontNine[s];
  slot.backNine = players.backNine[s];
  slot.grossScore = players.grossScore[s];
  slot.handicap = players.handicap[s];
  slot.netScore = players.netScore[s];
  return slot;
}

bool isBlank(const JournalSlot& slot) {
  return slot.playerNumber == 0 && slot.playerName.empty() && slot.classCode == 0 &&
         slot.holeScore == std::array<float, 19>{} && slot.frontNine == 0 && slot.backNine == 0 &&
         slot.grossScore == 0 && slot.handicap == 0 && slot.netScore == 0;
}

void writeSlot(FieldWriter& out, const JournalSlot& slot) {
  out.number(slot.slot);
  out.number(slot.playerNumber);
  out.text(slot.playerName);
  out.number(slot.classCode);
  for (int h = 1; h <= kHoles; ++h) out.number(slot.holeScore[h]);
  out.number(slot.frontNine);
  out.number(slot.backNine);
  out.number(slot.grossScore);
  out.number(slot.handicap);
  out.number(slot.netScore);
}

bool readSlot(FieldReader& in, JournalSlot& slot) {
  in.number(slot.slot);
  in.number(slot.playerNumber);
  in.text(slot.playerName);
  in.number(slot.classCode);
  for (int h = 1; h <= kHoles; ++h) in.number(slot.holeScore[h]);
  in.number(slot.frontNine);
  in.number(slot.backNine);
  in.number(slot.grossScore);
  in.number(slot.handicap);
  in.number(slot.netScore);
  return in.ok() && slot.slot >= 0;
}

void writeSettings(FieldWriter& out, const Tournament& t) {
  out.text(t.tournamentTitle);
  out.number(t.maxPlayers);
  out.text(t.courseName);
  out.number(t.coursePar);
  for (int h = 1; h <= kHoles; ++h) out.number(t.holePar[h]);
}

void readSettings(FieldReader& in, Tournament& t) {
  in.text(t.tournamentTitle);
  in.number(t.maxPlayers);
  in.text(t.courseName);
  in.number(t.coursePar);
  for (int h = 1; h <= kHoles; ++h) in.number(t.holePar[h]);
}

std::string payloadOf(const JournalEntry& entry) {
  FieldWriter out;
  out.text(entry.date);
  out.text(entry.time);
  switch (entry.kind) {
    case JournalEntryKind::kSetup:
      writeSettings(out, entry.settings);
      out.number(entry.slotLimit);
      break;
    case JournalEntryKind::kCard:
      out.number(entry.settings.lastSlot);
      writeSlot(out, entry.slots.at(0));
      break;
    case JournalEntryKind::kTournament:
      out.text(entry.fileName);
      writeSettings(out, entry.settings);
      out.number(entry.slotLimit);
      out.number(entry.settings.lastSlot);
      out.number(static_cast<int>(entry.slots.size()));
      for (const JournalSlot& slot : entry.slots) writeSlot(out, slot);
      break;
    case JournalEntryKind::kSave:
      out.text(entry.fileName);
      out.number(entry.settings.lastSlot);
      break;
  }
  return out.take();
}

bool readPayload(std::string_view payload, JournalEntry& entry) {
  FieldReader in(payload);
  in.text(entry.date);
  in.text(entry.time);
  switch (entry.kind) {
    case JournalEntryKind::kSetup:
      readSettings(in, entry.settings);
      in.number(entry.slotLimit);
      break;
    case JournalEntryKind::kCard:
      in.number(entry.settings.lastSlot);
      if (!readSlot(in, entry.slots.emplace_back())) return false;
      break;
    case JournalEntryKind::kTournament: {
      in.text(entry.fileName);
      readSettings(in, entry.settings);
      in.number(entry.slotLimit);
      in.number(entry.settings.lastSlot);
      int count = 0;
      if (!in.number(count) || count < 0) return false;
      for (int i = 0; i < count; ++i) {
        if (!readSlot(in, entry.slots.emplace_back())) return false;
      }
      break;
    }
    case JournalEntryKind::kSave:
      in.text(entry.fileName);
      in.number(entry.settings.lastSlot);
      break;
  }
  return in.done() && entry.slotLimit >= 0;
}

// The size and checksum of an entry's first line, as hexadecimal.
bool readEntryLine(std::string_view line, std::string_view& kind, std::size_t& size,
                   std::uint32_t& checksum) {
  std::size_t blank1 = line.find(' ');
  if (blank1 == std::string_view::npos) return false;
  std::size_t blank2 = line.find(' ', blank1 + 1);
  if (blank2 == std::string_view::npos) return false;
  kind = line.substr(0, blank1);
  const char* sizeBegin = line.data() + blank1 + 1;
  const char* sizeEnd = line.data() + blank2;
  auto [sizePtr, sizeError] = std::from_chars(sizeBegin, sizeEnd, size);
  if (sizeError != std::errc() || sizePtr != sizeEnd || sizeBegin == sizeEnd) return false;
  std::string_view hex = line.substr(blank2 + 1);
  if (hex.size() != 8) return false;
  auto [crcPtr, crcError] = std::from_chars(hex.data(), hex.data() + hex.size(), checksum, 16);
  return crcError == std::errc() && crcPtr == hex.data() + hex.size();
}

}  // namespace

JournalEntry setupEntry(const State& state) {
  JournalEntry entry;
  entry.kind = JournalEntryKind::kSetup;
  entry.settings = state.tournament;
  entry.settings.lastSlot = 0;  // a setup leaves it as it is
  entry.slotLimit = state.players.slotLimit;
  return entry;
}

JournalEntry cardEntry(const State& state, int slot) {
  JournalEntry entry;
  entry.kind = JournalEntryKind::kCard;
  entry.settings.lastSlot = state.tournament.lastSlot;
  entry.slots.push_back(slotOf(state.players, slot));
  return entry;
}

JournalEntry tournamentEntry(const State& state, std::string_view fileName) {
  JournalEntry entry;
  entry.kind = JournalEntryKind::kTournament;
  entry.settings = state.tournament;
  entry.slotLimit = state.players.slotLimit;
  entry.fileName = fileName;
  for (int s = 0; s <= state.players.slotLimit + 1; ++s) {
    JournalSlot slot = slotOf(state.players, s);
    if (!isBlank(slot)) entry.slots.push_back(std::move(slot));
  }
  return entry;
}

JournalEntry saveEntry(const State& state, std::string_view fileName) {
  JournalEntry entry;
  entry.kind = JournalEntryKind::kSave;
  entry.settings.lastSlot = state.tournament.lastSlot;
  entry.fileName = fileName;
  return entry;
}

std::string encodeEntry(const JournalEntry& entry) {
  std::string payload = payloadOf(entry);
  char hex[9];
  auto [end, error] = std::to_chars(hex, hex + 8, crc32(payload), 16);
  (void)error;
  std::string checksum(8 - static_cast<std::size_t>(end - hex), '0');
  checksum.append(hex, end);
  std::string bytes(kindName(entry.kind));
  bytes.append(" ").append(std::to_string(payload.size())).append(" ").append(checksum);
  bytes.push_back('\n');
  bytes.append(payload);
  bytes.push_back('\n');
  return bytes;
}

JournalEntries decodeJournal(std::string_view bytes) {
  JournalEntries result;
  if (bytes.substr(0, kJournalFirstLine.size()) != kJournalFirstLine) return result;
  result.isJournal = true;
  std::size_t pos = kJournalFirstLine.size();
  result.wholeBytes = pos;
  while (pos < bytes.size()) {
    std::size_t lineEnd = bytes.find('\n', pos);
    std::string_view kindText;
    std::size_t size = 0;
    std::uint32_t checksum = 0;
    if (lineEnd == std::string_view::npos ||
        !readEntryLine(bytes.substr(pos, lineEnd - pos), kindText, size, checksum) ||
        size > kMostEntryBytes || bytes.size() - lineEnd - 1 < size + 1) {
      result.cutAtEnd = true;
      break;
    }
    std::string_view payload = bytes.substr(lineEnd + 1, size);
    std::optional<JournalEntryKind> kind = kindOf(kindText);
    JournalEntry entry;
    if (!kind || bytes[lineEnd + 1 + size] != '\n' || crc32(payload) != checksum) {
      result.cutAtEnd = true;
      break;
    }
    entry.kind = *kind;
    if (!readPayload(payload, entry)) {
      result.cutAtEnd = true;
      break;
    }
    result.entries.push_back(std::move(entry));
    pos = lineEnd + 1 + size + 1;
    result.entryEnds.push_back(pos);
    result.wholeBytes = pos;
  }
  return result;
}

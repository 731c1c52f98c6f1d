#include "program/journal_entry.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// No entry is larger than a tournament of kMaxSlots players could make;
// a size beyond this is damage, not an entry still being written.
constexpr std::size_t kMostEntryBytes = std::size_t{1} << 30;
// The longest first line of an entry: its kind, a size below
// kMostEntryBytes and the checksum, with the blanks between them.
constexpr std::size_t kLongestEntryLine = 40;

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

// Composes a payload field by field at the end of a string, writing through
// a pointer into room made ahead: a retrieve's entry holds millions of
// fields, and appending each to the string would cost more than its text.
class FieldWriter {
 public:
  // Appends to `out`; done() gives the string its final size.
  explicit FieldWriter(std::string& out) : out_(out), begin_(out.size()), pos_(out.size()) {}

  // Makes room for `bytes` more bytes of fields ahead of writing them.
  void reserve(std::size_t bytes) {
    if (out_.size() - pos_ < bytes) out_.resize(std::max(pos_ + bytes, 2 * out_.size()));
  }
  void number(float value) {
    char* at = room(1 + kJournalNumberRoom);
    pos_ = static_cast<std::size_t>(writeJournalNumber(at, value) - out_.data());
  }
  void number(int value) { number(static_cast<float>(value)); }
  void text(std::string_view value) {
    char* at = room(1 + kJournalNumberRoom + 1 + value.size());
    at = std::to_chars(at, at + kJournalNumberRoom, value.size()).ptr;
    *at++ = ':';
    value.copy(at, value.size());
    pos_ = static_cast<std::size_t>(at - out_.data()) + value.size();
  }
  // Where the payload began in the string.
  std::size_t begin() const { return begin_; }
  // Cuts the room left over; the string ends with the payload.
  void done() { out_.resize(pos_); }

 private:
  // Room for `bytes` at the end of the fields, after the blank that
  // separates a field from the one before.
  char* room(std::size_t bytes) {
    reserve(bytes);
    char* at = out_.data() + pos_;
    if (pos_ != begin_) *at++ = ' ';
    return at;
  }
  std::string& out_;
  std::size_t begin_;
  std::size_t pos_;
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

// Copies slot `s` of the tables, from 0 to the slot after their last, into
// `card`, whose name keeps its room from one slot to the next.
void copySlot(const PlayerTable& players, int s, Card& card) {
  if (players.hasSlot(s)) {
    copyCardInSlot(players, s, card);
    return;
  }
  // The slot after the tables: a name only.
  std::string name = std::move(card.playerName);
  name = players.playerName[s];
  card = Card{};
  card.playerName = std::move(name);
}

// Whether the card is as a freshly allocated slot holds it, element 0 of
// the holes included.
bool isBlank(const Card& card) {
  constexpr HoleScores kNoScores{};
  return card.playerNumber == 0 && card.playerName.empty() && card.classCode == 0 &&
         card.holeScore == kNoScores && card.frontNine == 0 && card.backNine == 0 &&
         card.grossScore == 0 && card.handicap == 0 && card.netScore == 0;
}

// The bytes a slot's fields take, give or take: most numbers have one or two
// digits.
std::size_t slotBytesAbout(const Card& card) { return 100 + card.playerName.size(); }

// The fields below are listed once for writing and reading alike: `fields`
// is a FieldWriter given what is written, or a FieldReader given where
// what is read goes.

// A slot's fields, in their order: the slot, then its card.
template <typename Fields, typename Slot, typename SlotCard>
void slotFields(Fields& fields, Slot& slot, SlotCard& card) {
  fields.number(slot);
  fields.number(card.playerNumber);
  fields.text(card.playerName);
  fields.number(card.classCode);
  for (int h = 1; h <= kHoles; ++h) fields.number(card.holeScore[h]);
  fields.number(card.frontNine);
  fields.number(card.backNine);
  fields.number(card.grossScore);
  fields.number(card.handicap);
  fields.number(card.netScore);
}

void writeSlot(FieldWriter& out, int slot, const Card& card) { slotFields(out, slot, card); }

bool readSlot(FieldReader& in, JournalSlot& slot) {
  slotFields(in, slot.slot, static_cast<Card&>(slot));
  return in.ok() && slot.slot >= 0;
}

// The settings' fields, in their order.
template <typename Fields, typename Settings>
void settingsFields(Fields& fields, Settings& t) {
  fields.text(t.tournamentTitle);
  fields.number(t.maxPlayers);
  fields.text(t.courseName);
  fields.number(t.coursePar);
  for (int h = 1; h <= kHoles; ++h) fields.number(t.holePar[h]);
}

// The fields of a whole-tournament entry before its slots.
template <typename Fields, typename FileName, typename Settings, typename Number>
void tournamentHeadFields(Fields& fields, FileName& fileName, Settings& settings, Number& slotLimit,
                          Number& count) {
  fields.text(fileName);
  settingsFields(fields, settings);
  fields.number(slotLimit);
  fields.number(settings.lastSlot);
  fields.number(count);
}

void writeTournamentHead(FieldWriter& out, std::string_view fileName, const Tournament& settings,
                         int slotLimit, int count) {
  tournamentHeadFields(out, fileName, settings, slotLimit, count);
}

// The whole tournament's fields: the head, then every slot from 0 to the
// slot after the tables' last that is not as freshly allocated. The count
// goes before the slots: a first look at the tables finds it, and the room
// the slots take.
void writeTournamentFields(FieldWriter& out, const State& state, std::string_view fileName) {
  const PlayerTable& players = state.players;
  int last = players.slotLimit + 1;
  int count = 0;
  std::size_t room = 512 + fileName.size() + state.tournament.tournamentTitle.size() +
                     state.tournament.courseName.size();
  Card card;
  for (int s = 0; s <= last; ++s) {
    copySlot(players, s, card);
    if (isBlank(card)) continue;
    ++count;
    room += slotBytesAbout(card);
  }
  out.reserve(room);
  writeTournamentHead(out, fileName, state.tournament, players.slotLimit, count);
  for (int s = 0; s <= last; ++s) {
    copySlot(players, s, card);
    if (!isBlank(card)) writeSlot(out, s, card);
  }
}

void writePayload(FieldWriter& out, const State& state, const JournalChange& change,
                  std::string_view date, std::string_view time) {
  out.text(date);
  out.text(time);
  switch (change.kind) {
    case JournalEntryKind::kSetup:
      settingsFields(out, state.tournament);
      out.number(state.players.slotLimit);
      break;
    case JournalEntryKind::kCard: {
      out.number(state.tournament.lastSlot);
      Card card;
      copySlot(state.players, change.slot, card);
      writeSlot(out, change.slot, card);
      break;
    }
    case JournalEntryKind::kTournament:
      writeTournamentFields(out, state, change.fileName);
      break;
    case JournalEntryKind::kSave:
      out.text(change.fileName);
      out.number(state.tournament.lastSlot);
      break;
  }
}

// The most an entry's line takes: "TOURNAMENT", the payload's size and the
// checksum, with their blanks and line end.
constexpr std::size_t kEntryLineRoom = 48;

// Appends the entry of kind `kind` whose payload `writePayload` writes: its
// line, the payload and a line feed. The payload is written in place, after
// room left for the line, and moved up to the line once its size and
// checksum are known; the bytes are never copied into a string of their own.
template <typename WritePayload>
void appendEntry(std::string& bytes, JournalEntryKind kind, WritePayload writePayload) {
  std::size_t lineAt = bytes.size();
  bytes.resize(lineAt + kEntryLineRoom);
  FieldWriter out(bytes);
  writePayload(out);
  out.done();
  std::size_t payloadAt = out.begin();
  std::size_t size = bytes.size() - payloadAt;
  std::uint32_t checksum = crc32(std::string_view(bytes).substr(payloadAt, size));

  char line[kEntryLineRoom];
  std::string_view name = kindName(kind);
  char* end = std::copy(name.begin(), name.end(), line);
  *end++ = ' ';
  end = std::to_chars(end, line + sizeof line, size).ptr;
  *end++ = ' ';
  char* hex = end;
  end = std::to_chars(hex, hex + 8, checksum, 16).ptr;
  // Eight digits: zeros before a shorter checksum.
  std::size_t digits = static_cast<std::size_t>(end - hex);
  std::copy_backward(hex, end, hex + 8);
  std::fill(hex, hex + (8 - digits), '0');
  end = hex + 8;
  *end++ = '\n';
  std::size_t lineSize = static_cast<std::size_t>(end - line);

  char* at = bytes.data() + lineAt;
  std::memmove(at + lineSize, bytes.data() + payloadAt, size);
  std::copy(line, end, at);
  bytes.resize(lineAt + lineSize + size);
  bytes.push_back('\n');
}

bool readPayload(std::string_view payload, JournalEntry& entry) {
  FieldReader in(payload);
  in.text(entry.date);
  in.text(entry.time);
  switch (entry.kind) {
    case JournalEntryKind::kSetup:
      settingsFields(in, entry.settings);
      in.number(entry.slotLimit);
      break;
    case JournalEntryKind::kCard:
      in.number(entry.settings.lastSlot);
      if (!readSlot(in, entry.slots.emplace_back())) return false;
      break;
    case JournalEntryKind::kTournament: {
      int count = 0;
      tournamentHeadFields(in, entry.fileName, entry.settings, entry.slotLimit, count);
      if (!in.ok() || count < 0) return false;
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

char* writeJournalNumber(char* out, float value) {
  // A whole number below 100000 (nearly every field) is written by to_chars
  // as the integer it is, the same text several times quicker: its
  // scientific form is never shorter, and fixed wins a tie. -0 keeps its
  // sign through the float's text.
  if (value > -100000 && value < 100000 && (value != 0 || !std::signbit(value))) {
    auto whole = static_cast<int>(value);
    if (static_cast<float>(whole) == value) {
      return std::to_chars(out, out + kJournalNumberRoom, whole).ptr;
    }
  }
  return std::to_chars(out, out + kJournalNumberRoom, value).ptr;
}

void appendJournalEntry(std::string& bytes, const State& state, const JournalChange& change,
                        std::string_view date, std::string_view time) {
  appendEntry(bytes, change.kind,
              [&](FieldWriter& out) { writePayload(out, state, change, date, time); });
}

JournalEntryRead decodeEntry(std::string_view bytes, JournalEntry& entry, std::size_t& length) {
  std::size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos) {
    // No entry's first line is this long: bytes that are no entry (a hole
    // of zeros, say), not one still being written.
    return bytes.size() > kLongestEntryLine ? JournalEntryRead::kDamaged : JournalEntryRead::kMore;
  }
  std::string_view kindText;
  std::size_t size = 0;
  std::uint32_t checksum = 0;
  if (!readEntryLine(bytes.substr(0, lineEnd), kindText, size, checksum) ||
      size > kMostEntryBytes) {
    return JournalEntryRead::kDamaged;
  }
  if (bytes.size() - lineEnd - 1 < size + 1) return JournalEntryRead::kMore;
  std::string_view payload = bytes.substr(lineEnd + 1, size);
  std::optional<JournalEntryKind> kind = kindOf(kindText);
  if (!kind || bytes[lineEnd + 1 + size] != '\n' || crc32(payload) != checksum) {
    return JournalEntryRead::kDamaged;
  }
  entry = JournalEntry();
  entry.kind = *kind;
  if (!readPayload(payload, entry)) return JournalEntryRead::kDamaged;
  length = lineEnd + 1 + size + 1;
  return JournalEntryRead::kWhole;
}

JournalEntries decodeJournal(std::string_view bytes) {
  // The whole journal given at once to the one stream of entries.
  JournalEntries result;
  JournalEntryStream stream;
  std::size_t end = kJournalFirstLine.size();
  stream.take(bytes, [&](const JournalEntry& entry, std::size_t length) {
    result.entries.push_back(entry);
    end += length;
    result.entryEnds.push_back(end);
    return true;
  });
  if (!stream.isJournal()) return JournalEntries();
  result.isJournal = true;
  result.wholeBytes = end;
  result.cutAtEnd = stream.damaged() || stream.pending();
  return result;
}

bool JournalEntryStream::take(std::string_view bytes, const Take& take) {
  if (ended_) return false;
  pending_.append(bytes);
  if (!isJournal_) {
    std::size_t compared = std::min(pending_.size(), kJournalFirstLine.size());
    if (std::string_view(pending_).substr(0, compared) != kJournalFirstLine.substr(0, compared)) {
      ended_ = true;
      return false;
    }
    if (compared < kJournalFirstLine.size()) return true;
    isJournal_ = true;
    pending_.erase(0, kJournalFirstLine.size());
  }
  std::string_view rest = pending_;
  std::size_t used = 0;
  while (!rest.empty()) {
    JournalEntry entry;
    std::size_t length = 0;
    JournalEntryRead read = decodeEntry(rest, entry, length);
    if (read == JournalEntryRead::kMore) break;
    if (read == JournalEntryRead::kDamaged || !take(entry, length)) {
      damaged_ = ended_ = true;
      break;
    }
    used += length;
    rest.remove_prefix(length);
  }
  pending_.erase(0, used);
  // Whatever the journal held before, only this much is kept.
  if (ended_) std::string().swap(pending_);
  return !ended_;
}

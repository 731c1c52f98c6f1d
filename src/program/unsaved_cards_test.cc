/*
 * Checks which cards of a journal count as unsaved. Scripted sessions type a day's work and leave
 * a real journal, which is then replayed against a chosen set of files, so a save can be in the
 * journal while its file is gone. The second test cuts, splits and damages a journal to show that
 * only whole entries count, however the bytes arrive.
 */
#include "program/unsaved_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Player 6's card, typed from the menu, confirmed at 15:30:00.
Lines cardOfPlayer6() {
  // The keys start and finish at the menu, so this list can be joined with saves or with itself.
  Lines keys = {"3", "6", "DAN", "1", "Y"};
  for (int h = 1; h <= 18; ++h) keys.push_back("5");
  keys.insert(keys.end(), {"Y", "END"});
  return keys;
}

// The journal a day leaves: SPRING OPEN's setup and three cards (14:02:11),
// then `after` typed at the menu at 15:30:00.
std::string journalOfDay(const Lines& after) {
  ScriptedSession session;
  session.files.files["SPRING"] = springOpenFile();
  session.clock.time = {2026, 12, 24, 14, 2, 11};
  session.keyboard.type(springOpenKeys());
  session.run();
  // The later clock time tells what `after` confirmed from the first three cards. Both runs are
  // expected in journal 0, the one returned.
  session.clock.time = {2026, 12, 24, 15, 30, 0};
  session.keyboard.type(after);
  session.run();
  return session.journal.journals.at(0);
}

// `files` stands for the disk at replay time, apart from the session's own files. With DAY1 saved,
// player 6 typed and DAY2 saved, a disk holding only DAY1 leaves one card: the DAY1 entry clears
// the first three, and the DAY2 entry clears nothing.
TEST(UnsavedCardsTest, CardsNoSaveThatStillExistsHolds) {
  struct Case {
    const char* what;
    Lines after;                  // typed after the three cards
    std::set<std::string> files;  // there now
    int cards;
    std::string lastCard;  // date and time
  } cases[] = {
      {"three cards, no save", {}, {}, 3, "12-24-2026 14:02:11"},
      {"saved", {"4", "DAY1"}, {"DAY1"}, 0, ""},
      {"saved, and the save removed since", {"4", "DAY1"}, {}, 3, "12-24-2026 14:02:11"},
      {"a card after the save",
       concat({{"4", "DAY1"}, cardOfPlayer6()}),
       {"DAY1"},
       1,
       "12-24-2026 15:30:00"},
      {"a card, then saved twice: the last save counts",
       concat({{"4", "DAY1"}, cardOfPlayer6(), {"4", "DAY2"}}),
       {"DAY2"},
       0,
       ""},
      {"a card, the save after it gone: the earlier save holds the others",
       concat({{"4", "DAY1"}, cardOfPlayer6(), {"4", "DAY2"}}),
       {"DAY1"},
       1,
       "12-24-2026 15:30:00"},
      {"a retrieve of a file that is there", {"5", "SPRING"}, {"SPRING"}, 0, ""},
      {"a retrieve of a file gone since: its cards are only here",
       {"5", "SPRING"},
       {},
       3,
       "12-24-2026 15:30:00"},
      {"the same card typed again counts once",
       concat({cardOfPlayer6(), cardOfPlayer6()}),
       {},
       4,
       "12-24-2026 15:30:00"},
  };
  for (const Case& c : cases) {
    std::string journal = journalOfDay(c.after);
    UnsavedCards unsaved =
        unsavedCards(journal, [&](const std::string& name) { return c.files.count(name) > 0; });
    EXPECT_TRUE(unsaved.isJournal) << c.what;
    // The title stays even when no card is waiting, since a save clears only the slots.
    EXPECT_EQ("SPRING OPEN", unsaved.tournamentTitle) << c.what;
    EXPECT_EQ(c.cards, unsaved.cards) << c.what;
    std::string lastCard =
        unsaved.lastCardDate.empty() ? "" : unsaved.lastCardDate + " " + unsaved.lastCardTime;
    EXPECT_EQ(c.lastCard, lastCard) << c.what;
  }
}

TEST(UnsavedCardsTest, OnlyWholeEntriesOfAJournalCount) {
  // With no file there, no save or retrieve can clear a card, so the counts below depend on the
  // bytes alone.
  auto none = [](const std::string&) { return false; };
  std::string journal = springOpenJournal();
  EXPECT_EQ(3, unsavedCards(journal, none).cards);
  // The last card cut short is not there yet.
  EXPECT_EQ(2, unsavedCards(journal.substr(0, journal.size() - 5), none).cards);
  UnsavedCards notAJournal = unsavedCards("SPRING OPEN, 10 ,", none);
  EXPECT_FALSE(notAJournal.isJournal);
  EXPECT_EQ(0, notAJournal.cards);

  // Given a piece at a time, split anywhere, the journal gives the same.
  UnsavedCards whole = unsavedCards(journal, none);
  // Pieces of 1 byte split every entry at every place; the last size hands over everything in one
  // call.
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, journal.size()}) {
    // The shorter cut ends inside the last entry, so finish is called while the stream still holds
    // an incomplete one.
    for (std::size_t cut : {journal.size(), journal.size() - 5}) {
      UnsavedCardsReplay replay(none);
      for (std::size_t at = 0; at < cut; at += piece) {
        // The last piece stops at the cut: with pieces of 64 and a cut at 100, the second piece
        // has 36 bytes.
        replay.take(std::string_view(journal).substr(at, std::min(piece, cut - at)));
      }
      UnsavedCards pieces = replay.finish();
      UnsavedCards expected =
          cut == journal.size() ? whole : unsavedCards(journal.substr(0, cut), none);
      EXPECT_EQ(expected.isJournal, pieces.isJournal) << piece << " " << cut;
      EXPECT_EQ(expected.tournamentTitle, pieces.tournamentTitle) << piece << " " << cut;
      EXPECT_EQ(expected.cards, pieces.cards) << piece << " " << cut;
      // Must stop the test on a mismatch, because the loop below indexes both lists by the
      // expected size.
      ASSERT_EQ(expected.waiting.size(), pieces.waiting.size()) << piece << " " << cut;
      for (std::size_t i = 0; i < expected.waiting.size(); ++i) {
        EXPECT_TRUE(sameCard(expected.waiting[i], pieces.waiting[i])) << piece << " " << cut;
      }
      EXPECT_EQ(expected.lastCardDate + expected.lastCardTime,
                pieces.lastCardDate + pieces.lastCardTime)
          << piece << " " << cut;
    }
  }
  UnsavedCardsReplay damaged(none);
  std::string broken = journal;
  // One flipped bit in the last entry keeps the length the same, yet that card is dropped and the
  // two before it still count.
  broken[broken.size() - 10] ^= 1;
  damaged.take(broken);
  EXPECT_EQ(2, damaged.finish().cards);

  // everyCardSaved looks for the saves in the file system.
  ScriptedSession session;
  // This journal has no save entry, so its three cards wait whatever files the session has.
  EXPECT_FALSE(everyCardSaved(journal, session.files));
  EXPECT_TRUE(everyCardSaved("SPRING OPEN, 10 ,", session.files));
  // DAY1 was written to the files of another session, so this one does not have it until it is put
  // there below.
  std::string saved = journalOfDay({"4", "DAY1"});
  EXPECT_FALSE(everyCardSaved(saved, session.files));
  // Only the file's presence is looked at, not whether its contents match the journal's cards.
  session.files.files["DAY1"] = springOpenFile();
  EXPECT_TRUE(everyCardSaved(saved, session.files));
}

}  // namespace

/*
 * Makes TournamentFile values in two ways. cardRecord and testTournament fill the fields directly
 * from digits and constants. typedCardFile instead types a card into score entry, writes the
 * resulting state as text and parses that text, so its result has passed through the program's own
 * entry, saving and reading code.
 */
#include "testing/test_cards.h"

#include <stdexcept>
#include <utility>

#include "io/text_file.h"
#include "model/holes.h"
#include "scoring/enter_scores.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

PlayerRecord cardRecord(float number, std::string_view name, float classCode,
                        std::string_view holes, float handicap) {
  PlayerRecord record;
  record.playerNumber = number;
  record.playerName = std::string(name);
  record.classCode = classCode;
  record.hasScores = true;
  int h = 0;
  for (char c : holes) {
    if (c == '/') continue;
    // A 19th digit is refused before it is stored, so h never passes 18; the check after the loop
    // catches too few. Scores of 10 or more cannot be written this way.
    if (c < '0' || c > '9' || h == kHoles) throw std::invalid_argument(std::string(holes));
    record.holeScore[++h] = static_cast<float>(c - '0');
  }
  if (h != kHoles) throw std::invalid_argument(std::string(holes));
  for (int i = 1; i <= 9; ++i) record.frontNine += record.holeScore[i];
  for (int i = 10; i <= kHoles; ++i) record.backNine += record.holeScore[i];
  record.grossScore = record.frontNine + record.backNine;
  record.handicap = handicap;
  record.netScore = record.grossScore - handicap;
  return record;
}

TournamentFile testTournament(std::vector<PlayerRecord> records) {
  TournamentFile file;
  file.tournamentTitle = "SPRING OPEN";
  file.maxPlayers = 10;
  file.courseName = "RIVERSIDE";
  file.coursePar = 72;
  const float pars[] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
  for (int h = 1; h <= kHoles; ++h) file.holePar[h] = pars[(h - 1) % 9];
  file.records = std::move(records);
  PlayerRecord closing;
  closing.playerName = "FINAL";
  file.records.push_back(closing);
  file.closingRecordMet = true;
  return file;
}

TournamentFile typedCardFile(const std::vector<std::string>& holes) {
  ScriptedSession session;
  // Eight players give a maxPlayers of 10, the same as testTournament's.
  makeTournament(session.program.state, "SPRING OPEN", "RIVERSIDE", 8);
  std::vector<std::string> keys = {"1", "ANN LEE", "1", "Y"};
  keys.insert(keys.end(), holes.begin(), holes.end());
  keys.insert(keys.end(), {"Y", "END"});
  session.keyboard.type(keys);
  enterScores(session.program);

  TextFileWriter writer;
  writeTournament(writer.device(), tournamentFileOf(session.program.state));
  // bytes() is read next, so pending output has to be written out first.
  writer.device().flush();
  TournamentFile file;
  IoStatus status = parseTournament(writer.bytes(), file);
  if (!status.isOk()) throw std::runtime_error("typedCardFile: " + status.text());
  return file;
}

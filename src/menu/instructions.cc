/*
 * Prints a fixed text on a cleared screen and holds it until a line is entered; the answer is
 * dropped and no tournament data is touched.
 */
#include "menu/instructions.h"

#include "input/input_values.h"
#include "io/print_items.h"

namespace {

// The text names the choices as this menu numbers them: the file list at 9
// and the exit at 10. The menu has no sort by net score; the companion
// command that ranks the players does it.
constexpr const char* kLines[] = {
    "SHORT INSTRUCTIONS FOR SCORING A TOURNAMENT USING THE CALLAWAY METHOD",
    "Before scoring, setup hardware and test. Have a backup diskette.",
    "",
    "To SETUP for the tournament, Use MENU OPTION 2 to enter TITLE,",
    "COURSE NAME and PAR, MAXIMUM PLAYERS and PARS by HOLE.",
    "(Player class code changes in Lines 520 to 570. Test your changes.)",
    "Run some practice CARDS before starting to learn and test the method.",
    "",
    "With SCORECARDS for each foursome, use MENU ITEM 3 to score.",
    "Have someone call scores to you from the cards. ",
    "Enter a player NUMBER (sequential number from 1), PLAYER NAME, CLASS",
    "and the SCORES for each hole. At each 20th player, create a backup ",
    "diskfile. Files are on Drive A:. Suggested filenames are 20, 40 etc.",
    "To end entry, or at the last player enter 'END' to RETURN TO MENU.",
    "SAVE FILES-MENU 4,to prevent a lot of re-entering in case of failure",
    "RETRIEVE your file from disk use ITEM 5. To VIEW DATA entered USE 6",
    "To PRINT the scores entered USE 7. To find TOURNAMENT WINNERS USE 8. ",
    "Ensure your printer is connected and working before using 7 OR 8. ",
    "To sort and print Players in NET SCORE sequence, run 'callaway results'.",
    "To see the files available on diskette drive A:, use ITEM 9.",
    "Menu ITEM 10 will EXIT the routine. Usually at the end of the day.",
    "PRACTICE a few entries to ensure everything is working well.",
    "For MORE DETAILS see file 'KORVANTE.DOC'.     E N J O Y !!!",
};

}  // namespace

void showInstructions(Program& program) {
  OutputDevice& screen = program.screen;
  screen.clearScreen();
  for (const char* line : kLines) print(screen).text(line).endLine();
  // Columns count from 1, so 49 spaces come before the prompt. Its 26 characters fill columns 50
  // to 75, which leaves 5 for an answer on an 80-column line.
  print(screen).tab(50);
  // Takes one value: an answer with a comma outside quotes is asked for again, and the repeated
  // prompt starts at column 1 because the tab above is not printed again.
  inputText(program.console(), "Press RETURN TO CONTINUE  ");
}

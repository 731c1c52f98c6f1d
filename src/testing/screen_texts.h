// Test only: the screen texts that several tests expect, as the operator
// sees them (trailing blanks included), and the joining of expected lines.
#ifndef CALLAWAY_TESTING_SCREEN_TEXTS_H_
#define CALLAWAY_TESTING_SCREEN_TEXTS_H_

#include <initializer_list>
#include <string>
#include <vector>

// The ten choice lines of the main menu.
inline constexpr const char* kExpectedChoiceLines[] = {
    "  1 = INSTRUCTIONS FOR CALLAWAY SCORING",
    "  2 = SET UP TOURNAMENT TITLE, NUMBER OF PLAYERS AND COURSE PARS",
    "  3 = ENTER PLAYERS SCORES FOR EACH HOLE.",
    "  4 = SAVE DETAILS ON DISK FILE....USE FREQUENTLY.",
    "  5 = RETRIEVE DETAILS FROM DISK FILE. USE LATEST FILENAME.",
    "  6 = VIEW PLAYER SCORES AND STATISTICS.   ",
    "  7 = PRINT THE PLAYER INFORMATION AND SCORES.",
    "  8 = PRINT TOURNAMENT STATISTICS/FINAL REPORT.",
    "  9 = TO SEE THE FILES ON THE DISKETTE...   ",
    " 10 = EXIT ROUTINE..... HAVE YOU SAVED YOUR FILE??     ",
};

// Prompts and lines of more than one dialogue.
inline const std::string kMenuPrompt = "ENTER YOUR SELECTION:   ";
inline const std::string kPressReturn = "PRESS RETURN TO CONTINUE";
inline const std::string kNamePrompt = "ENTER PLAYER`S NAME ('END' TO STOP, 'NO' = NO CHANGE) ";
inline const std::string kSavePrompt = "ENTER THE FILENAME TO BE STORED:   ";
inline const std::string kRetrievePrompt = "SELECT YOUR FILE FROM ABOVE:   ";

// The parts' lines one after the other.
inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

#endif  // CALLAWAY_TESTING_SCREEN_TEXTS_H_

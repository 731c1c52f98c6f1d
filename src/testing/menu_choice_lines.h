// Test only: the ten choice lines of the main menu as the operator sees
// them, trailing blanks included, for the tests that check the menu screen.
#ifndef CALLAWAY_TESTING_MENU_CHOICE_LINES_H_
#define CALLAWAY_TESTING_MENU_CHOICE_LINES_H_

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

#endif  // CALLAWAY_TESTING_MENU_CHOICE_LINES_H_

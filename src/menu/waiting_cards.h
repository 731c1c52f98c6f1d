// The screen that a start after a crash or a kill shows first: cards in
// the journal that no save holds, and how to get them back.
#ifndef CALLAWAY_MENU_WAITING_CARDS_H_
#define CALLAWAY_MENU_WAITING_CARDS_H_

#include <string>
#include <vector>

#include "program/program.h"
#include "program/unsaved_cards.h"

// The lines that say what waits: how many cards of which tournament, when
// the last was confirmed, and the command that recovers them.
std::vector<std::string> waitingCardsLines(const UnsavedCards& unsaved);

// When the current journal holds confirmed cards that no existing save
// holds (a save it recorded that is still there, or any tournament file of
// the directory that holds them all, as `callaway recover` writes), clears
// the screen, shows waitingCardsLines and "PRESS RETURN TO
// CONTINUE", and reads a line; otherwise shows nothing. Changes nothing.
// Throws ProgramEnd{0} at the end of input.
void showWaitingCards(Program& program);

#endif  // CALLAWAY_MENU_WAITING_CARDS_H_

// TreeWindow: the main window's side of the tree window (TreeUnit.h): opening it over the
// current coding, linking it with the code box, and the entry that opens it in the context
// menus of the three boxes.
#pragma once

class TMainForm;
class TTreeForm;

// The one tree window, or nullptr while there is none. The main window owns it.
extern TTreeForm* TreeForm;

// Shows the tree window, creating it beside form the first time, and brings it to the front.
void ShowTreeForm(TMainForm& form);

// Gives the context menus of form's three boxes the entry of its ActionStrom, and links its code
// box with the tree window, once there is one.
void LinkTreeForm(TMainForm& form);

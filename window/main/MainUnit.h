// MainUnit: the main window of huffkod, its handlers and the state they share.
//
// The window's controls, their places, captions and the bindings of their events to the
// handlers below are all in MainForm.ui; this class holds the handlers only. They are spread
// over three files by the commands they make up:
//   - MainUnit.cpp: the window's creation and the exit button;
//   - EncodingCommands.cpp: coding, clearing and the size labels;
//   - FileCommands.cpp: opening and saving plain text and encoded files.
// The tree window (TreeWindow.h) opens from the boxes' context menus and by ActionStrom's
// shortcut; the commands that replace or clear Huff publish the new coding into CurrentCoding,
// which the tree window follows.
// A handler may throw: the default error handler (Platform.h) shows the error and the window
// goes on with whatever the handler had changed.
#pragma once

#include "CurrentCoding.h"
#include "HuffUnit.h"
#include "Memo.h"
#include "Platform.h"
#include "ui_MainForm.h"

class TCodeBoxLink;

// The current coding: the bit string and the code table the commands produce, save and open.
// Whenever Bits is not empty, Codes is the table it was coded with. A coding's and an opened
// file's bits are held packed, as the file holds them.
extern HuffUnit::THeldCoding Huff;

class TMainForm : public TForm, public Ui::TMainForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Not in the window description: they are configured at each use.
    TOpenDialog OpenDialog{this};
    TSaveDialog SaveDialog{this};

    // Huff as the learner's windows see it, with the facts of its text: every command that
    // replaces or clears Huff tells it so at once and publishes the new coding at its end.
    TCurrentCoding CurrentCoding{Huff};
    // The code box's link with the tree window; the window owns it.
    TCodeBoxLink* CodeBoxLink = nullptr;

public slots:
    void FormCreate();
    void ButtonKoniecClick();

    void ButtonZakodujClick();
    void MemoTextChange();
    void MemoZakodovaneChange();
    void ButtonVymazatClick();

    void ButtonOtvorTxtClick();
    void ButtonUlozTxtClick();
    void ButtonUlozClick();
    void ButtonOtvorClick();

    void ActionStromExecute();
};

// The one main window; the application owns it, this only observes it.
extern TMainForm* MainForm;

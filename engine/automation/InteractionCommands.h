#pragma once

namespace ww {

class ScriptRunner;

/// Adds the script lines that act as a player would and look at the screen:
///   press PATH            press and release the widget at PATH ("Canvas/MainMenu/PlayButton")
///   drag PATH DX DY       drag from the widget's centre by DX, DY reference pixels
///   expect-text PATH TEXT the widget (or the first text under it) reads TEXT
///   expect-active PATH / expect-inactive PATH
///   axis NAME VALUE       hold a virtual axis ("Horizontal 1"); it stays until set again
///   button NAME down|up   hold or release a virtual button
///   finger-down ID PATH [DX DY]   put finger ID (1-99) down on the widget at PATH, DX, DY reference pixels
///                                 from its centre; it stays down until finger-up
///   finger-down ID X Y            put it down at X, Y reference pixels from the top left
///   finger-move ID DX DY          move finger ID by DX, DY reference pixels
///   finger-up ID                  lift finger ID
///   mark PATH                     remember where the object at PATH is and how it is turned
///   expect-moved PATH METRES      it has moved at least that far since its mark
///   expect-turned PATH DEGREES    it has turned at least that much since its mark
///   key NAME              tap a key (A-Z, 0-9, Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down,
///                         F1-F12, Back)
///   send PATH MESSAGE [VALUE]      send a named message (a number goes as a float, else as text) to the
///                                  object at PATH
///   send-tag TAG MESSAGE [VALUE]   the same to every live object tagged TAG
///   expect-tag-count TAG N         N live objects are tagged TAG
///   screenshot FILE       write a PNG of the next frame (needs a display)
void addInteractionCommands(ScriptRunner& runner);

}  // namespace ww

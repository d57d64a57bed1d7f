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
///   key NAME              tap a key (A-Z, 0-9, Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down,
///                         F1-F12, Back)
///   send PATH MESSAGE [VALUE]      send a named message (a number goes as a float, else as text) to the
///                                  object at PATH
///   send-tag TAG MESSAGE [VALUE]   the same to every live object tagged TAG
///   expect-tag-count TAG N         N live objects are tagged TAG
///   screenshot FILE       write a PNG of the next frame (needs a display)
void addInteractionCommands(ScriptRunner& runner);

}  // namespace ww

// Fontconfig's set-up, begun early on a thread of its own.
//
// The first font the program asks for makes fontconfig read its configuration
// (a hundred XML files or more) and its caches: about 3 ms, a sixth of a small
// graph's export. Begun first thing when the command line asks for drawing,
// the set-up runs while Qt starts and the graph file is read (or the window
// part loads), and Qt's own call then finds it done.
#pragma once

typedef struct _FcConfig FcConfig;

namespace vexo {

// The configuration the set-up makes current: fontconfig's own set-up less
// its one step that serves only the listing of the configuration templates
// (fc-conflist), the reading of every file in the template folder, enabled
// or not, which took a third of the time. Null where the configuration does
// not load as it stands or names no cache folder, and where FC_DEBUG asks
// for fontconfig's debugging output: fontconfig's own set-up then makes what
// it makes of such a system (a fallback configuration, a cache folder of its
// own, the output).
FcConfig* LoadFontConfiguration();

// Begins the set-up on a thread that receives no signals, the process's
// signal handling being left to the threads it makes later; once a process.
// Nothing happens when no thread can be had: the first font then sets up.
void BeginFontSetUp();

// Waits for the set-up BeginFontSetUp began; returns at once when none was.
// Call before the first font is asked for, or the two set-ups run side by side
// and the first font waits for its own.
void AwaitFontSetUp();

}  // namespace vexo

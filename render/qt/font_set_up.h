// Fontconfig's set-up, begun early on a thread of its own.
//
// The first font the program asks for makes fontconfig read its configuration
// (a hundred XML files or more) and its caches: about 3 ms, a sixth of a small
// graph's export. Begun at the top of main, the set-up runs while Qt starts
// and the graph file is read, and Qt's own call then finds it done.
#pragma once

namespace vexo {

// Begins the set-up on a thread that receives no signals, the process's
// signal handling being left to the threads it makes later; once a process.
// Nothing happens when no thread can be had: the first font then sets up.
void BeginFontSetUp();

// Waits for the set-up BeginFontSetUp began; returns at once when none was.
// Call before the first font is asked for, or the two set-ups run side by side
// and the first font waits for its own.
void AwaitFontSetUp();

}  // namespace vexo

// The sections of a graph parameter file after the entry blocks: the frame,
// the four axes, texts, arrows, dots, the others and the masks. Each reader
// takes the file type (2 … 7) where the versions differ.
#pragma once

#include "document/graph_model.h"
#include "files/graph_lines.h"

namespace vexo {

// A font block: thirteen numbers, then the face name. The stored escapement s
// (written negated) gives escapement and orientation 3600 - s when s > 0,
// else -s.
void ReadFontBlock(FontRecord& font, GraphLines& lines);

// Versions 1.0 and 1.1 wrote entry references as "%Dnn" (marker sample) and
// "%Nnn" (file name); they become "%nnE" and "%nnN" in place.
void ConvertOldFieldCodes(char* text, std::size_t length);

void ReadFrameSection(Graph& graph, GraphLines& lines, int type);
void ReadAxisBlock(Axis& axis, GraphLines& lines, int type);
// Texts fill the slots from 0 in file order; slots beyond the count keep what
// CreateGraph gave them. Texts beyond the 52 slots are read and dropped.
void ReadTitleSection(Graph& graph, GraphLines& lines, int type);
void ReadArrowSection(Graph& graph, GraphLines& lines);
void ReadDotSection(Graph& graph, GraphLines& lines, int type);
void ReadOthersSection(Graph& graph, GraphLines& lines);
void ReadMaskSection(Graph& graph, GraphLines& lines);

}  // namespace vexo

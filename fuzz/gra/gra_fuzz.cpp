// Plays arbitrary bytes as a GRA file onto the recording surface, with clipping
// on and off and at two scales, as read line by line or parsed first and played
// with a look ahead onto a small visible area; the font slots carry over
// between inputs as they do between plays in the program.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "data/line_reader.h"
#include "gra/gra_player.h"
#include "gra/gra_program.h"
#include "surface/recording_surface.h"

namespace {

vexo::FontMapping& Fonts() {
    static vexo::FontMapping fonts = vexo::DefaultFontMapping();
    return fonts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte chooses the options; the rest is the file.
    const std::uint8_t choice = data[0];
    ++data;
    --size;
    const int fd = ::memfd_create("gra", 0);
    if (fd < 0) return 0;
    if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
        ::close(fd);
        return 0;
    }
    ::lseek(fd, 0, SEEK_SET);
    vexo::LineReader reader(fd);
    vexo::RecordingSurface surface(vexo::DefaultTextMeasurer(),
                                   (choice & 64) ? vexo::SurfaceRect{0, 0, 1000, 1000}
                                                 : vexo::SurfaceRect{-32768, -32768, 32767, 32767});
    vexo::GraPlayOptions options;
    options.anchor = {(choice & 1) ? 30000 : 0, (choice & 2) ? -30000 : 100};
    options.scale = (choice & 4) ? 5000 : ((choice & 8) ? -2147483647 - 1 : 10000);
    options.clipping = (choice & 16) != 0;
    if (choice & 32) Fonts().greekReplacement = !Fonts().greekReplacement;
    vexo::SurfaceRect covered;
    if (choice & 128) {
        vexo::GraProgram program;
        if (vexo::ReadGraHeader(reader)) {
            vexo::ParseGraCommands(reader, program);
            vexo::PlayGraProgram(program, surface, vexo::DefaultTextMeasurer(), Fonts(), options,
                                 covered);
        }
    } else {
        vexo::PlayGra(reader, surface, vexo::DefaultTextMeasurer(), Fonts(), options, covered);
    }
    (void)surface.Transcript();
    return 0;
}

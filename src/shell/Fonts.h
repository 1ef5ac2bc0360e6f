#pragma once
#include <thread>

// The layouts and windows name the Windows fonts; the IPA fonts stand in for them on this desktop.
// The stored font names stay as they are.
void installFontSubstitutions();

// The program's own font for every window, whatever the desktop's language: the IPA stand-in for
// "ＭＳ Ｐゴシック" at 13 pixels. Installs the substitutions too. Once, after the application is made.
void installProgramFont();

// Reads the desktop's font configuration (every configuration file and font cache, a few milliseconds) on
// a thread of its own, so that it runs beside the application's start instead of in the first text drawn.
// The same configuration the toolkit would read itself; wait() before the first window shows.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload &) = delete;
    FontConfigPreload &operator=(const FontConfigPreload &) = delete;

    void wait();

private:
    std::thread reading;
};

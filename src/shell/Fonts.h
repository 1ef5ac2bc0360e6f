#pragma once

// The layouts and windows name the Windows fonts; the IPA fonts stand in for them on this desktop.
// The stored font names stay as they are.
void installFontSubstitutions();

// The program's own font for every window, whatever the desktop's language: the IPA stand-in for
// "ＭＳ Ｐゴシック" at 13 pixels. Installs the substitutions too. Once, after the application is made.
void installProgramFont();

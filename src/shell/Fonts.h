#pragma once

// The layouts and windows name the Windows fonts; the IPA fonts stand in for them on this desktop.
// The stored font names stay as they are.
void installFontSubstitutions();

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Hands Qt the program's own accessible interfaces: every marker reads as a check box that is checked while
// lit, every note key as one checked while its note is on, every row of the note column, the chord bar and
// its labels by what they stand beside (ansagetexte.h), and both windows as frames named by their titles.
// Qt asks for these interfaces only while an assistive technology runs, so without one none of this costs
// anything.

namespace konzertina {

// Each window calls it as it is built; the first call does it.
void zugaenglichkeitEinrichten();

} // namespace konzertina

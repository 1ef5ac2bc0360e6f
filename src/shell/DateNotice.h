#pragma once

class DateBox;

// A date box that refuses what was typed says so through the message catalogue, naming the text and the
// forms it takes; the box keeps the text and the focus for correction.
void tellRefusedDates(DateBox *box);

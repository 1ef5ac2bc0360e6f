#pragma once

// Program-wide state shared by every window and report.
class ModKestM {
public:
};

#ifndef TESTPROGRAMNAME_H
#define TESTPROGRAMNAME_H

// The organisation and program names the tests keep their settings and list files under, so
// that no test reads or writes the user's own.
void setTestProgramName();

#endif // TESTPROGRAMNAME_H

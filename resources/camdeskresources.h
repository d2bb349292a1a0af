#ifndef CAMDESKRESOURCES_H
#define CAMDESKRESOURCES_H

// Registers the program's compiled pictures (":/images/...", ":/new/res/32/...",
// ":/player/..."). They live in a static library, so the program must call this
// once, after the QApplication exists and before anything reads them.
void camdeskInitResources();

#endif // CAMDESKRESOURCES_H

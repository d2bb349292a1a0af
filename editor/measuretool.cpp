#include "measuretool.h"

MeasureTool::~MeasureTool() = default;

#pragma once
// Reads content files from the content folder on disk.
#include <string>

#include "scene/GameContent.h"

ContentReader ContentDirectoryReader(const std::string& directory);

#pragma once

#include "media/CClip.h"
#include "media/MediaFiles.h"

using CClips = MediaFiles<CClip>;

#pragma once
// The whole drawing layer in one include.

#include "platform/gdi/blit.h"
#include "platform/gdi/color.h"
#include "platform/gdi/constants.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/flood_fill.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/gdi/vector_recording.h"

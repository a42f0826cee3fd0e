// Everything of the original language's value semantics, for code that uses several parts.
#pragma once

#include "platform/values/format.h"
#include "platform/values/indexed_array.h"
#include "platform/values/number_text.h"
#include "platform/values/random.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

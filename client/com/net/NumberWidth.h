#pragma once

namespace com::net {

// The wire width of a number field or of the elements of a number list.
enum class NumberWidth { u8, u16, i16, i32 };

}  // namespace com::net

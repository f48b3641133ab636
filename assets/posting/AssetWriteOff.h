// Writing an asset off (document 715) as the server posts it: the postings of its row, the
// register writes after the store and their undoing after a reversal.
#pragma once

namespace assets {

inline constexpr int kWriteOffNed = 715;
// The counter of the documents' numbers and the register of the numbers used.
inline constexpr const char* kWriteOffCounter = "DA_OTPCount";
inline constexpr const char* kWriteOffRegister = "DA_Otp";

// The document type 715 with its builder and its after-store and after-reverse steps; the
// right of 1/710/715 posts it.
void RegisterWriteOffType();

} // namespace assets

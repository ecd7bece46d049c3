#pragma once

namespace platform {

/// Does away with every window and sends no message: at the end of a session, what the procedures
/// work with may be gone already.
void DiscardAllWindows();

} // namespace platform

#pragma once

namespace game::view::chat {

// Wires the chat store to the chat views (marquees, the dialog's channel, the clock), registers the full
// chat, settings and feedback dialogs by name and makes the logout the answer to the server's notices.
// Safe to call more than once.
class ChatViews {
public:
    ChatViews() = delete;
    static void install();
    // Closes the chat controller and hides both marquees (login scene, logout).
    static void closeAll();
};

}  // namespace game::view::chat

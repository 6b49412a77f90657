// The bare protocol client of the server tests, as the second player of the chat runs.
#include "devserver/RawClient.cpp"  // NOLINT(bugprone-suspicious-include)

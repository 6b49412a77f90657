// The bare protocol client of the server tests, as a bystander who talks in the world chat.
#include "devserver/RawClient.cpp"  // NOLINT(bugprone-suspicious-include)

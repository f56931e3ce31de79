#pragma once

namespace q570::test
{

/** Delivers the messages that are waiting, and those that they post in turn. */
void deliverMessages();

} // namespace q570::test

#pragma once

// Closes every secondary window in a fixed order and then the database
// connection. Errors are ignored: shutdown always completes.
void UnloadAllForms();

// The fields of room messages.

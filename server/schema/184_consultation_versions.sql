-- A consultation note counts its changes, so that a desk changing or deleting
-- it can tell whether another desk changed it since it was read.
ALTER TABLE CA040MS ADD COLUMN CHANGE_SEQ INTEGER NOT NULL DEFAULT 0;

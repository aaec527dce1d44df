-- A deposit counts its changes, so that a desk saving a change of it can
-- tell whether another desk changed it since it was read, even within the
-- same second (U_DATE is kept to the second only).
ALTER TABLE CB010MS ADD COLUMN CHANGE_SEQ INTEGER NOT NULL DEFAULT 0;

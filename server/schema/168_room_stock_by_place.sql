-- The room forecast reads one place's stock of one exclusive code from today
-- on; by the date-first key it would pass every place's and stock's rows.
CREATE INDEX IF NOT EXISTS IX_CX020MS_01 ON CX020MS (UPJANG_CODE, EXCLUSIVE_CODE, USE_DATE);

-- The usage recount finds the calendar nights of each stay by hotel and date;
-- by the primary key (date first) SQLite built a temporary index on every run.
CREATE INDEX IX_CX011MS_01 ON CX011MS (UPJANG_CODE, USE_DATE, USE_CODE);

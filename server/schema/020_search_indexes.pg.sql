-- Prefix searches (LIKE 'x%') use these under any database collation.
CREATE INDEX IX_BB010MS_02P ON BB010MS (MEMBER_NAME varchar_pattern_ops);
CREATE INDEX IX_BB010MS_03P ON BB010MS (MEMBER_NO varchar_pattern_ops);

-- The room charges of a front-office stay so far: its daily charges from the
-- day before check-in to the check-out day. SQLite gets the same body from
-- C++ (server/procedures/Refunds.cpp). Keep both in step.
CREATE OR REPLACE FUNCTION fn_da030ms_01(upjang_code text, manage_no text, rsv_no text, checkin_date text,
                                         checkout_date text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(t.unit_amt), 0)
      FROM da030ms t
     WHERE t.upjang_code = $1 AND t.manage_no = $2 AND t.rsv_no = $3
       AND t.task_date >= to_char(to_date($4, 'YYYYMMDD') - 1, 'YYYYMMDD')
       AND t.task_date <= $5
$$;

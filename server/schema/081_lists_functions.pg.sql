-- The reservation total and the assigned room numbers; SQLite gets the same
-- bodies from C++ (server/procedures/Inquiry.cpp). Keep both in step.

-- Sum of the nightly rates times the room count; 0 without nights.
CREATE OR REPLACE FUNCTION fn_cai010_04(rsv_no text, room_cnt bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(d.use_amt), 0) * COALESCE(room_cnt, 0)
      FROM ca011dt d WHERE d.rsv_no = $1
$$;

-- The rooms of the reservation's stays not cancelled, "00101,00102"; NULL when none.
CREATE OR REPLACE FUNCTION fn_cai010_05(rsv_no text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(r.room_no, ',' ORDER BY r.room_no)
      FROM (SELECT DISTINCT s.room_no FROM da010ms s
             WHERE s.rsv_no = $1 AND COALESCE(s.out_yn, 'N') <> 'C' AND s.room_no IS NOT NULL) r
$$;

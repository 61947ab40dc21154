-- A sending names one plan: a title and times (which also make it all-day or not). The first plan
-- message sent under a sending names it; a different plan under a sending its sender has used is
-- refused ("sending names another plan"), so the entry that the plans of one sending share in the
-- calendars holds that plan. A message keeps the sending it was first stored with: a repeated send
-- neither adds one nor changes it, so every entry of one plan message has one id, whenever it was
-- accepted, and the proposer's one entry stays one.
--
-- Messages put under a sending before this check whose plan differs from the sending's first are
-- plans of their own, each with its entries under its message's id. So an acceptance that answers
-- success leaves the accepter's entry of that very plan in their calendar.

create table private.sending_plans (
  sender_id uuid not null references auth.users (id) on delete cascade,
  sending_id uuid not null,
  title text not null,
  starts text not null,
  ends text not null,
  primary key (sender_id, sending_id)
);

insert into private.sending_plans (sender_id, sending_id, title, starts, ends)
select distinct on (m.sender_id, s.sending_id)
       m.sender_id, s.sending_id, m.payload ->> 'title', m.payload ->> 'start', m.payload ->> 'end'
from private.plan_sendings s
join public.messages m on m.id = s.message_id
where m.payload ->> 'title' is not null and m.payload ->> 'start' is not null and m.payload ->> 'end' is not null
order by m.sender_id, s.sending_id, m.created_at, m.id;

-- Stores a message of the signed-in user under the given id (a new one without), once the user
-- may post there, and tells whether this call stored it. The insert claims the id: of two sends
-- with one id at once the second waits for the first, and then is the same send repeated (same
-- sender and room: nothing changes) or is refused, never told it went through when nothing of it
-- was stored.
drop function private.post_message(uuid, text, text, jsonb, uuid);
create function private.post_message(p_conv uuid, p_kind text, p_body text, p_payload jsonb, p_id uuid)
returns boolean
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
  stored uuid;
begin
  perform private.require_can_post(p_conv);
  insert into public.messages (id, conversation_id, sender_id, body, kind, payload, created_at)
  values (coalesce(p_id, gen_random_uuid()), p_conv, me, p_body, p_kind, p_payload, clock_timestamp())
  on conflict (id) do nothing
  returning id into stored;
  if stored is null
     and not exists (select 1 from public.messages where id = p_id and sender_id = me and conversation_id = p_conv) then
    raise exception 'message id taken';
  end if;
  return stored is not null;
end
$$;

create or replace function public.send_plan(p_conv uuid, p_payload jsonb, p_id uuid default null, p_sending uuid default null)
returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  message uuid := coalesce(p_id, gen_random_uuid());
  plan_title text;
begin
  perform private.require_object(p_payload);
  plan_title := private.payload_text(p_payload, 'title', 200);
  perform private.plan_times(p_payload);
  if not private.post_message(p_conv, 'plan', plan_title, jsonb_build_object(
           'title', plan_title, 'start', p_payload ->> 'start', 'end', p_payload ->> 'end', 'accepted', '[]'::jsonb),
           message)
     or p_sending is null then
    return;
  end if;
  -- The first plan under the sending names it; first sends under one sending at once take turns
  -- on its row.
  insert into private.sending_plans (sender_id, sending_id, title, starts, ends)
  values (me, p_sending, plan_title, p_payload ->> 'start', p_payload ->> 'end')
  on conflict (sender_id, sending_id) do nothing;
  if not exists (select 1 from private.sending_plans n
                 where n.sender_id = me and n.sending_id = p_sending and n.title = plan_title
                   and n.starts = p_payload ->> 'start' and n.ends = p_payload ->> 'end') then
    raise exception 'sending names another plan';
  end if;
  insert into private.plan_sendings (message_id, sending_id) values (message, p_sending);
end
$$;

-- The sending a plan message counts under: the one it was sent with, when that sending names this
-- plan.
create function private.plan_sending(p_plan public.messages) returns uuid
language sql stable
set search_path = ''
as $$
  select s.sending_id
  from private.plan_sendings s
  join private.sending_plans n on n.sender_id = p_plan.sender_id and n.sending_id = s.sending_id
  where s.message_id = p_plan.id
    and n.title = p_plan.payload ->> 'title'
    and n.starts = p_plan.payload ->> 'start'
    and n.ends = p_plan.payload ->> 'end'
$$;

-- The id of a plan's entries in the calendars: one per sending, else one per plan message. The
-- sender is part of it, so nobody else's sending id can reach it.
create or replace function private.plan_entry_id(p_plan public.messages) returns text
language sql stable
set search_path = ''
as $$
  select md5(case when sending is null then 'plan-entry:' || p_plan.id::text
                  else 'plan-sending:' || p_plan.sender_id::text || ':' || sending::text end)::uuid::text
  from (select private.plan_sending(p_plan) as sending) counted
$$;

-- Whether another plan message of the same sending has been accepted: its proposer has had their
-- entry from it already, and one they deleted since stays deleted.
create or replace function private.sending_accepted_before(p_plan public.messages) returns boolean
language sql stable
set search_path = ''
as $$
  select exists (
    select 1
    from private.plan_sendings other
    join public.messages m on m.id = other.message_id
    where other.sending_id = private.plan_sending(p_plan)
      and other.message_id <> p_plan.id
      and m.sender_id = p_plan.sender_id
      and private.plan_sending(m) = other.sending_id
      and jsonb_array_length(coalesce(m.payload -> 'accepted', '[]'::jsonb)) > 0)
$$;
